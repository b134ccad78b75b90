def jobs(*args):
    return []

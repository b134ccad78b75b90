"""The content pack builder: turns the sources under assets/ into the pack folder the app reads."""

// Maps a type and an optional id to an instance or a factory. Child containers see their parents' bindings.
// Only installers and factories resolve; classes name their collaborators in their constructor.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mibble::engine {

struct Initializable {
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};
struct Disposable {
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

// Thrown when a required binding is absent, and also when a single turns out to depend on itself.
struct MissingBinding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Singles and factories live in separate maps: Resolve and TryResolve look only at the first,
// Create only at the second, and Has at both.
class Container {
public:
    explicit Container(Container* parent = nullptr, std::string name = "project");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // One instance, made on first use by `make`, bound under T and every interface listed.
    template <typename T, typename... Interfaces, typename Make> void BindSingle(Make&& make, std::string id = {})
    {
        auto holder = std::make_shared<Single>();
        // The maker gets the container it was bound in, not the one asked: a child resolving a
        // parent's single has it built from the parent's bindings.
        holder->make = [this, make = std::forward<Make>(make)]() mutable -> std::shared_ptr<void> {
            // Held as T first, so the void pointer keeps T's deleter and points at the T that the
            // casts start from.
            std::shared_ptr<T> made(make(*this));
            return made;
        };
        holder->type = typeid(T).name();
        RegisterHooks<T>(*holder);
        AddSingle<T>(holder, id);
        (AddSingle<Interfaces, T>(holder, id), ...);
        _order.push_back(holder);
    }

    // An instance someone else owns.
    template <typename T> void BindInstance(T& instance, std::string id = {})
    {
        auto holder = std::make_shared<Single>();
        // The empty deleter leaves the object to its owner. The holder stays out of the order
        // list, so Initialize and Dispose run no hooks on it.
        holder->instance = std::shared_ptr<void>(&instance, [](void*) {});
        holder->type = typeid(T).name();
        AddSingle<T>(holder, id);
    }

    // A new object on every resolve.
    template <typename T, typename Make> void BindFactory(Make&& make, std::string id = {})
    {
        // The any must hold exactly a shared_ptr to T, as Create casts back to that type.
        _factories[Key{typeid(T), id}] = [this, make = std::forward<Make>(make)]() mutable -> std::any {
            return std::shared_ptr<T>(make(*this));
        };
    }

    template <typename T> T& Resolve(std::string_view id = {}, std::string_view asker = {})
    {
        if (T* found = TryResolve<T>(id))
            return *found;
        throw MissingBinding(Describe(typeid(T).name(), id, asker));
    }

    // Nearest container first, so a child's binding hides a parent's with the same type and id.
    // Null means none was bound as a single; a failing make still throws.
    template <typename T> T* TryResolve(std::string_view id = {})
    {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_singles.find(Key{typeid(T), std::string(id)});
            if (it != c->_singles.end())
                return static_cast<T*>(c->Instance(*it->second.holder, it->second.cast));
        }
        return nullptr;
    }

    template <typename T> std::shared_ptr<T> Create(std::string_view id = {}, std::string_view asker = {})
    {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_factories.find(Key{typeid(T), std::string(id)});
            if (it != c->_factories.end())
                return std::any_cast<std::shared_ptr<T>>(it->second());
        }
        throw MissingBinding(Describe(typeid(T).name(), id, asker));
    }

    template <typename T> bool Has(std::string_view id = {}) const
    {
        for (const Container* c = this; c; c = c->_parent)
            if (c->_singles.contains(Key{typeid(T), std::string(id)}) || c->_factories.contains(Key{typeid(T), std::string(id)}))
                return true;
        return false;
    }

    // Makes every single that has a hook and runs the initialise hooks, in binding order.
    void Initialize();
    // Runs the dispose hooks in binding order, then destroys the singles this container made, newest first.
    void Dispose();

    Container* Parent() const { return _parent; }
    const std::string& Name() const { return _name; }

private:
    // The id is part of the match: T with an id and T without one are two bindings.
    struct Key {
        std::type_index type;
        std::string id;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.id); }
    };
    struct Single {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> instance;
        const char* type = "";
        // True while make runs; a request for the same single in that time is a cycle.
        bool making = false;
        // Empty unless T has the base in question, which is how Initialize and Dispose pick their
        // singles.
        std::function<Initializable*(void*)> initializable;
        std::function<Disposable*(void*)> disposable;
    };
    // One single may have several entries, each with the cast from its T to the interface it is
    // found under.
    struct Entry {
        std::shared_ptr<Single> holder;
        std::function<void*(void*)> cast;
    };

    template <typename T> void RegisterHooks(Single& s)
    {
        if constexpr (std::is_base_of_v<Initializable, T>)
            s.initializable = [](void* p) -> Initializable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<Disposable, T>)
            s.disposable = [](void* p) -> Disposable* { return static_cast<T*>(p); };
    }
    template <typename I, typename T = I> void AddSingle(const std::shared_ptr<Single>& holder, const std::string& id)
    {
        // Goes through T because a base can lie at another address than the object, as a second
        // base usually does.
        _singles[Key{typeid(I), id}] = Entry{holder, [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }};
    }
    void* Instance(Single& single, const std::function<void*(void*)>& cast);
    std::string Describe(const char* type, std::string_view id, std::string_view asker) const;

    Container* _parent;
    std::string _name;
    std::unordered_map<Key, Entry, KeyHash> _singles;
    std::unordered_map<Key, std::function<std::any()>, KeyHash> _factories;
    std::vector<std::shared_ptr<Single>> _order;
    // Holders in the order their making ended, for teardown in reverse.
    std::vector<std::shared_ptr<Single>> _made;
    // Set before the hooks run, so that a second Dispose, such as the destructor's, does nothing.
    bool _disposed = false;
};

} // namespace mibble::engine

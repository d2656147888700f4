#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace cv {

class Engine;
class SceneObject;

/// Builder functions by name.
template <class Builder>
class NamedBuilders {
public:
    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

/// Templates: each builder creates a fresh object tree with its designer values and returns its root.
using TemplateLibrary = NamedBuilders<std::function<SceneObject&(Engine&)>>;
/// Scenes: each builder creates the scene's objects.
using SceneLibrary = NamedBuilders<std::function<void(Engine&)>>;

}  // namespace cv

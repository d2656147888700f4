#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace cv {

class Engine;
class SceneObject;

/// Named builders: a template is a function that creates a fresh object tree with its designer values.
class TemplateLibrary {
public:
    using Builder = std::function<SceneObject&(Engine&)>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

/// Named scene builders.
class SceneLibrary {
public:
    using Builder = std::function<void(Engine&)>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace cv

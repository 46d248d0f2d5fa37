// The game's way into the Java program that loaded it. Arguments and results are texts, in UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace engine::java {

struct Method {
    const char* className = ""; ///< slash-separated
    const char* name = "";
    const char* signature = ""; ///< takes only strings; returns a string or nothing
};

struct Result {
    bool found = false;              ///< false when the class, the method or its object is not there
    std::optional<std::string> text; ///< empty for a void method, a null result or an exception
};

/// The load hook installs the real virtual machine; tests install a scripted one.
class Vm {
public:
    virtual ~Vm() = default;

    virtual Result callStatic(const Method& method, std::span<const std::string> arguments) = 0;

    /// Calls an instance method on the object that the static method `getter` returns.
    virtual Result callOn(const Method& getter, const Method& method, std::span<const std::string> arguments) = 0;
};

/// Null until one is installed.
Vm* vm();
void setVm(Vm* vm);

} // namespace engine::java

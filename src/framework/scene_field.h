/*
 * Wraps a scene name so that it converts implicitly from and to a string.
 */
#pragma once

#include <string>
#include <utility>

namespace BrendixCore::Utils {

/// A field that names a scene.
class SceneField {
public:
    SceneField(std::string sceneName = "") : m_sceneName(std::move(sceneName)) {}
    // Lets a literal convert directly, since C++ does not chain two user-defined conversions.
    SceneField(const char* sceneName) : m_sceneName(sceneName) {}

    const std::string& SceneName() const { return m_sceneName; }
    operator const std::string&() const { return m_sceneName; }

private:
    std::string m_sceneName;
};

}  // namespace BrendixCore::Utils

/*
 * Makes a folder of its own for each object and removes it, with all it holds, when the object
 * goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace brimvalo {

// A temporary folder that goes with the test.
class Scratch {
public:
    Scratch() {
        std::string pattern = std::filesystem::temp_directory_path() / "brimvalo-XXXXXX";
        // Replaces the X's in the string itself, so `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
        path = pattern;
    }
    // A copy would remove the folder while the other still uses it.
    Scratch(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path); }

    std::filesystem::path path;

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.insert(entry.path().filename());
        return names;
    }
};

} // namespace brimvalo

#pragma once

#include "platform/desktop/WindowSize.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace brimvalo {

// What the command lines of the game and of its driver share. The parser throws, so only they are built with
// exceptions.
class CommandLine : public CLI::App {
public:
    using App::App;

    // An option whose text `parse` turns into an optional value.
    void AddParsed(const std::string& name, auto& value, auto parse, const std::string& form, const std::string& help) {
        const auto take = [=, &value](const std::string& text) {
            const auto parsed = parse(text);
            if (!parsed) throw CLI::ValidationError(name, "expected " + form + ", not " + text);
            value = *parsed;
        };
        add_option_function<std::string>(name, take, help)->type_name(form.substr(0, form.find(',')));
    }

    void AddFolder(const std::string& name, auto& folder, const std::string& help) {
        const auto named = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); };
        AddParsed(name, folder, named, "FOLDER", help);
    }

    // The exit code, if there is nothing left to do.
    std::optional<int> Read(int argc, const char* const* argv) {
        try {
            parse(argc, argv);
            return std::nullopt;
        } catch (const CLI::Success& request) {
            return exit(request);
        } catch (const CLI::ParseError& error) {
            std::cerr << get_name() << ": " << error.what() << " (see --help)\n";
            return 2;
        }
    }
};

} // namespace brimvalo

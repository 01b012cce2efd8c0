// Turns the SVG drawings into the atlases that the game loads, and into pictures for whoever draws them.

#include "Atlas.h"

#include <fstream>
#include <iostream>
#include <regex>

namespace {

constexpr const char* Usage =
    R"(usage: brimvalo-bake sheet FOLDER STEM       the folder's sprites as STEM.json and its pages
       brimvalo-bake font STEM               the same for the font
       brimvalo-bake contact FOLDER OUT.png  the folder's sprites side by side
       brimvalo-bake picture IN.svg OUT.png  one file as a whole
)";

// Bakes first and writes the dependencies last, so a bake that throws leaves the ".d" file
// untouched.
void WriteSheet(const std::string& folder, const std::string& stem) {
    const bake::Sheet sheet = bake::DrawSheet(folder);
    bake::WriteAtlas(sheet.drawings, nlohmann::json::object(), stem);

    // Tells the build to bake again when an included file changes.
    const auto escaped = [](const std::string& path) { return std::regex_replace(path, std::regex(" "), "\\ "); };
    std::ofstream depends(stem + ".d");
    depends << escaped(stem) << ".json:";
    for (const std::filesystem::path& file : sheet.includes)
        depends << ' ' << escaped(file);
    depends << '\n';
}

void WriteContactSheet(const std::string& folder, const std::string& file) {
    const std::vector<bake::Drawing> drawings = bake::DrawSheet(folder).drawings;
    bake::DrawContactSheet(drawings).SavePng(file);
    long pixels = 0;
    // Counts the trimmed sprites alone, without the margins and gaps that pages add.
    for (const bake::Drawing& drawing : drawings)
        pixels += static_cast<long>(drawing.image.Width()) * drawing.image.Height();
    std::cout << drawings.size() << " sprites, " << pixels << " pixels\n";
}

} // namespace

// The try covers the whole body, so any standard exception from baking ends as one line on the
// error stream and exit code 1. A wrong command line gives 2.
int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto is = [&](const char* command, std::size_t count) {
        // The count includes the command itself. It is compared first, so that words[0] isn't read
        // when there are no words.
        return words.size() == count && words[0] == command;
    };
    if (is("sheet", 3))
        WriteSheet(words[1], words[2]);
    else if (is("font", 2))
        bake::WriteFont(words[1]);
    else if (is("contact", 3))
        WriteContactSheet(words[1], words[2]);
    else if (is("picture", 3))
        bake::DrawPicture(words[1]).SavePng(words[2]);
    else {
        std::cerr << Usage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "brimvalo-bake: " << error.what() << '\n';
    return 1;
}

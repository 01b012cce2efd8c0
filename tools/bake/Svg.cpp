/*
 * Turns SVG files into trimmed sprites. Svg first splices the includes into the text, lets librsvg
 * parse it, then scans the same text for the viewBox, the densities and the named groups. AddTo
 * renders each of those groups by its id, crops it to its ink and appends it to a Sheet that all
 * files of the folder share.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Finds an attribute's value in the text of a tag, which must use double quotes.
std::string Attribute(std::string_view tag, const std::string& name, const char* otherwise = "") {
    for (auto at = tag.find(name + "=\""); at != tag.npos; at = tag.find(name + "=\"", at + 1)) {
        // Asking for "id" must not match the end of "data-id", so white space has to come before
        // the name.
        if (!std::isspace(tag[at - 1])) continue;
        at += name.size() + 2;
        return std::string(tag.substr(at, tag.find('"', at) - at));
    }
    return otherwise;
}

// The renderer refuses to include a file from a folder above, so includes are put in here, each file once.
std::string ReadWithIncludes(const fs::path& file, std::set<fs::path>& included) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The search goes on from the same place, since the include there has just been replaced.
    // Includes inside the inserted text were already resolved by the recursion.
    for (auto at = text.find("<xi:include"); at != text.npos; at = text.find("<xi:include", at)) {
        const auto length = text.find('>', at) + 1 - at;
        const fs::path other = fs::weakly_canonical(file.parent_path() / Attribute(text.substr(at, length), "href"));
        // The path is recorded before its file is read, so files that include each other come to
        // an end. A repeated include is replaced by nothing.
        text.replace(at, length, included.insert(other).second ? ReadWithIncludes(other, included) : "");
    }
    return text;
}

class Svg {
public:
    explicit Svg(const fs::path& file) : name(file.string()) {
        const std::string text = ReadWithIncludes(file, included);
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        if (!handle) Fail(error->message);
        // Comes after the parsing, because the scan relies on librsvg having accepted the text.
        ReadOutline(text);
    }

    void AddTo(Sheet& sheet) const {
        auto& [drawings, includes] = sheet;
        includes.insert(included.begin(), included.end());
        for (const std::string& group : groups) {
            const std::string id = Attribute(group, "id");
            // The sheet already holds the sprites of earlier files, so a name must be unique in
            // the whole folder.
            if (std::ranges::count(drawings, id, &Drawing::name) > 0) Fail("there is a sprite " + id + " already");
            const double density = std::stod(Attribute(group, "data-density", fileDensity.c_str()));
            const Image whole = Draw(("#" + id).c_str(), density);
            const Bounds ink = whole.Inked();
            if (ink.width == 0) Fail("the sprite " + id + " is empty");
            // The pivot is the drawing's origin, (0, 0) in SVG units. With left = -50 and density
            // 2 it lies 100 pixels into the whole picture, and if the ink starts at 30, the pivot
            // is 70.
            drawings.push_back({.name = id,
                                .image = whole.Cut(ink),
                                .pivotX = -left * density - ink.x,
                                .pivotY = -top * density - ink.y,
                                .density = density,
                                .border = std::stod(Attribute(group, "data-border", "0"))});
        }
    }

    // Draws one element, or everything for a null id.
    Image Draw(const char* id, double density) const {
        // A viewBox that is missing or can't be read leaves the size at zero.
        if (width <= 0 || height <= 0) Fail("no viewBox");
        const RsvgRectangle viewport{0, 0, width * density, height * density};
        // Rounded up so that a part of a pixel at the edge isn't cut off: 200.6 becomes 201.
        Image image(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(handle.get(), image.Paint().get(), id, &viewport, &error)) Fail(error->message);
        return image;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const { throw std::runtime_error(name + ": " + reason); }

    // Finds the root's attributes and its named groups. The text is well formed, or the renderer had refused it.
    void ReadOutline(std::string_view text) {
        int depth = 0;
        for (auto at = text.find('<'); at != text.npos; at = text.find('<', at)) {
            // A comment may contain tags and a lone ">", so it is skipped up to its own end.
            const auto end = text.find(text.substr(at).starts_with("<!--") ? "-->" : ">", at);
            const std::string_view tag = text.substr(at, end + 1 - at);
            at = end;
            if (tag[1] == '!' || tag[1] == '?') continue;
            if (depth == 0) {
                std::istringstream(Attribute(tag, "viewBox")) >> left >> top >> width >> height;
                fileDensity = Attribute(tag, "data-density", "2");
            }
            // Depth 1 means directly below the root, so groups nested in others don't become
            // sprites.
            if (depth == 1 && tag.starts_with("<g ") && !Attribute(tag, "id").empty()) groups.emplace_back(tag);
            // A closing tag goes up a level, a self-closing one stays, and an opening one goes
            // down.
            depth += tag[1] == '/' ? -1 : tag.ends_with("/>") ? 0 : 1;
        }
    }

    std::string name, fileDensity;
    std::set<fs::path> included;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    // Copies of the tags, as the text is gone once the constructor returns.
    std::vector<std::string> groups;
    double left = 0, top = 0, width = 0, height = 0;
};

} // namespace

Sheet DrawSheet(const fs::path& folder) {
    Sheet sheet;
    // The set sorts the paths, since a directory is listed in no particular order, and the
    // sprites' order affects the packing.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        if (file.extension() == ".svg") Svg(file).AddTo(sheet);
    return sheet;
}

Image DrawPicture(const fs::path& file) {
    return Svg(file).Draw(nullptr, 2);
}

} // namespace bake

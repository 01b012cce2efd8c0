#pragma once

#include "Image.h"

#include <set>
#include <string>
#include <vector>

namespace bake {

// One sprite, trimmed, before it has a place on a page.
struct Drawing {
    std::string name;
    Image image;
    double pivotX = 0, pivotY = 0; // Pixels from the image's top left.
    double density = 2;            // Pixels per unit.
    double border = 0;             // Units that keep their size when the sprite is stretched.
};

struct Sheet {
    std::vector<Drawing> drawings;
    std::set<std::filesystem::path> includes; // The files that went into it by way of others.
};

// Every top-level group of every SVG file in the folder.
Sheet DrawSheet(const std::filesystem::path& folder);

// A whole SVG file as one picture.
Image DrawPicture(const std::filesystem::path& file);

// All drawings side by side, each with its name and pivot.
Image DrawContactSheet(const std::vector<Drawing>& drawings);

} // namespace bake

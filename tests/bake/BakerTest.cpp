/*
 * Bakes small SVG drawings with the real baker program and checks what it leaves on disk. Each
 * test hands its groups to Bake, which wraps them into a whole drawing in the scratch folder, runs
 * the program there and returns its outcome. The tests then read the exit code, the error text and
 * the folder.
 */
#include "platform/desktop/Files.h"
#include "support/Process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace brimvalo {
namespace {

class BakerTest : public testing::Test {
protected:
    Process::Outcome Bake(const std::string& groups) {
        // The stream is a temporary, so it closes at the end of this statement and the drawing is
        // on disk before the baker starts.
        std::ofstream(folder.path / "things.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)" << groups << "</svg>";
        // The system's drawing libraries keep their caches to the end.
        return Process(fmt::format(R"(ASAN_OPTIONS=detect_leaks=0 "$BUILD/brimvalo-bake" sheet "{0}" "{0}/Sheet")",
                                   folder.path.string()))
            .Finish();
    }

    Scratch folder;
};

TEST_F(BakerTest, ASpriteIsTrimmedAndKeepsItsPivotAndBorder) {
    ASSERT_EQ(Bake(R"(<g id="Lid" data-border="4"><rect x="-5" y="-20" width="30" height="10"/></g>)").exitCode, 0);
    const auto row = nlohmann::json::parse(ReadFile(folder.path / "Sheet.json").value())["sprites"]["Lid"];
    // Sizes and pivot are in page pixels, so dividing by the density gives drawing units. The
    // pivot is the drawing's origin measured from the trimmed corner: the box starts at -5, -20,
    // which puts it 5 across and 20 down.
    const auto [page, x, y, width, height, pivotX, pivotY, density, border] = row.get<std::array<float, 9>>();
    EXPECT_NEAR(width / density, 30, 1);
    EXPECT_NEAR(height / density, 10, 1);
    EXPECT_NEAR(pivotX / density, 5, 0.5);
    EXPECT_NEAR(pivotY / density, 20, 0.5);
    EXPECT_EQ(border, 4);
    EXPECT_TRUE(folder.Files().contains("Sheet.0.webp"));
}

TEST_F(BakerTest, AFaultyDrawingFailsTheBakeAndIsNamed) {
    const std::pair<const char*, const char*> faults[]{
        {R"(<g id="Lid"><use href="#misspelt"/></g>)", "things.svg: the sprite Lid is empty"},
        {R"(<g id="Lid"><circle r="9"/></g><g id="Lid"><circle r="5"/></g>)", "there is a sprite Lid already"},
        {R"(<g id="Lid">)", "things.svg"},
        {R"(<xi:include href="gone.svg"/>)", "gone.svg"}};
    for (const auto& [groups, words] : faults) {
        const Process::Outcome outcome = Bake(groups);
        EXPECT_EQ(outcome.exitCode, 1) << groups;
        EXPECT_THAT(outcome.errors, testing::HasSubstr(words));
        // A failed bake must leave neither a sheet nor a page behind, only the drawing itself.
        EXPECT_THAT(folder.Files(), testing::ElementsAre("things.svg"));
    }
}

} // namespace
} // namespace brimvalo

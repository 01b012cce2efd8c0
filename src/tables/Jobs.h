/*
 * Holds the jobs of each restaurant as compile-time tables, with levels as rows and a level's jobs
 * as columns. Four tables are written out in full, and three are copies made by JobTable::With, in
 * which a few targets or times are replaced. byRestaurant points to the table of each restaurant,
 * at index restaurant - 1. Edits travel: restaurant1 serves three restaurants, restaurant6 serves
 * two, and a change in restaurant4 passes on to 5 and 7 wherever they don't replace the value.
 */
#pragma once

#include "tables/UpgradeManager.h"

#include <initializer_list>

// The jobs of every restaurant.
namespace brimvalo::tables::jobs {

using enum TargetTypes;

// An aggregate, so each table opens with two braces, one for the struct and one for cells. A table
// with too few rows would still compile and end in default jobs, so the row count needs care.
struct JobTable {
    JobDesign cells[LevelsPerRestaurant][JobsPerLevel];

    // One replacement: value takes the place of the old number and isn't added to it. Level and
    // job count from 1.
    struct Change {
        int level, job, value;
    };

    // A copy in which one field of some jobs differs.
    constexpr JobTable With(int JobDesign::* field, std::initializer_list<Change> changes) const {
        // The source table is constexpr and stays in use itself, so the changes go into a copy. As
        // the field is an int member, types and customers carry over as they are.
        JobTable copy = *this;
        // {13, 2, 80} writes to cells[12][1]. In a constexpr table, a level or job outside the
        // array is a compile error. If a pair is listed twice, the later value wins.
        for (const auto& [level, job, value] : changes)
            copy.cells[level - 1][job - 1].*field = value;
        return copy;
    }
};

// A row is a level. A job is {type, target, {customers who order one, two, three dishes}, seconds}.
// A timed job has 100 three-dish customers, so that the clock ends it and never the queue.

// clang-format off
inline constexpr JobTable restaurant1{{
    {{Price, 30, {5, 1, 0}},               {Price, 70, {4, 4, 0}},                {Serve, 11, {5, 4, 0}}},
    {{Price, 40, {5, 1, 0}},               {Price, 75, {4, 4, 0}},                {Serve, 11, {5, 4, 0}}},
    {{Price, 75, {2, 6, 0}},               {Price, 80, {5, 4, 0}},                {Price, 120, {5, 5, 0}}},
    {{Price, 80, {6, 2, 1}},               {Price, 100, {5, 5, 0}},               {Price, 110, {2, 6, 0}}},
    {{Serve, 11, {7, 3, 0}},               {Price, 140, {7, 5, 0}},               {Price, 220, {1, 11, 0}}},
    {{TimeServe, 14, {9, 9, 100}, 65},     {Serve, 20, {3, 9, 0}},                {Price, 230, {5, 8, 0}}},
    {{Likes, 20, {3, 9, 0}},               {Price, 190, {5, 8, 0}},               {Angry, 200, {3, 7, 0}}},
    {{Price, 190, {2, 8, 0}},              {Serve, 17, {3, 5, 2}},                {Price, 320, {4, 7, 2}}},
    {{TimePrice, 240, {9, 9, 100}, 90},    {TimePrice, 285, {9, 9, 100}, 70},     {TimeOverCook, 360, {9, 9, 100}, 60}},
    {{Likes, 18, {2, 7, 1}},               {Likes, 26, {5, 9, 0}},                {Likes, 28, {2, 11, 1}}},
    {{TimeServe, 31, {9, 9, 100}, 90},     {Price, 400, {0, 9, 5}},               {Garbage, 500, {0, 4, 10}}},
    {{Serve, 27, {0, 9, 3}},               {Likes, 14, {2, 12, 0}},               {Likes, 28, {2, 11, 1}}},
    {{Overcook, 415, {1, 5, 7}},           {Overcook, 460, {0, 7, 6}},            {Overcook, 600, {0, 7, 8}}},
    {{Serve, 35, {0, 11, 5}},              {Likes, 30, {2, 8, 5}},                {Price, 600, {0, 11, 5}}},
    {{Price, 400, {0, 8, 5}},              {TimeLikes, 18, {9, 9, 100}, 70},      {Price, 610, {1, 4, 8}}},
}};

// The model for restaurant5 and, through it, for restaurant7. A new target for level 4, job 2
// would reach all three, but one for level 4, job 1 would stay here, since restaurant5 puts 15 in
// place of the 12.
inline constexpr JobTable restaurant4{{
    {{Price, 35, {4, 1, 0}},               {Price, 75, {6, 2, 0}},                {Serve, 11, {5, 3, 0}}},
    {{Angry, 50, {2, 3, 0}},               {Overcook, 100, {2, 6, 0}},            {Overcook, 170, {5, 7, 1}}},
    {{Serve, 7, {3, 3, 0}},                {TimeOverCook, 150, {3, 6, 100}, 55},  {Angry, 220, {4, 7, 1}}},
    {{TimeLikes, 12, {6, 4, 100}, 70},     {TimeOverCook, 150, {4, 7, 100}, 60},  {TimeLikes, 32, {8, 7, 100}, 78}},
    {{Garbage, 100, {3, 3, 1}},            {Serve, 16, {4, 4, 2}},                {Garbage, 190, {5, 6, 1}}},
    {{Likes, 14, {5, 3, 0}},               {Overcook, 180, {3, 7, 0}},            {Angry, 200, {5, 6, 0}}},
    {{Price, 150, {3, 4, 1}},              {Likes, 24, {4, 8, 0}},                {Overcook, 300, {3, 6, 3}}},
    {{Price, 280, {1, 12, 0}},             {Serve, 24, {3, 9, 1}},                {TimeServe, 40, {8, 18, 100}, 88}},
    {{Angry, 310, {7, 7, 2}},              {Likes, 36, {7, 11, 0}},               {Likes, 28, {4, 10, 0}}},
    {{Likes, 20, {3, 7, 0}},               {Overcook, 300, {6, 7, 1}},            {Garbage, 400, {1, 11, 2}}},
    {{Serve, 32, {4, 12, 1}},              {Serve, 36, {0, 13, 3}},               {TimeLikes, 40, {5, 18, 100}, 95}},
    {{Price, 200, {5, 7, 0}},              {Angry, 380, {0, 13, 2}},              {Garbage, 400, {7, 8, 1}}},
    {{Serve, 28, {8, 7, 2}},               {TimeServe, 29, {4, 9, 100}, 60},      {Likes, 42, {0, 11, 11}}},
    {{Price, 450, {0, 13, 2}},             {Garbage, 480, {7, 8, 1}},             {TimeLikes, 32, {4, 13, 100}, 70}},
    {{Likes, 36, {6, 10, 2}},              {Overcook, 510, {7, 8, 1}},            {Serve, 31, {0, 8, 5}}},
}};

// Two restaurants use this very table, so neither can differ without a copy of its own. To read a
// row: level 15, job 1 has {7, 4, 12}, which makes 23 customers and 7 + 8 + 36 = 51 dishes, and no
// seconds, as it isn't timed.
inline constexpr JobTable restaurant6{{
    {{Price, 30, {4, 2, 0}},               {Angry, 70, {4, 3, 0}},                {Overcook, 90, {5, 2, 1}}},
    {{Price, 30, {4, 3, 0}},               {Serve, 9, {3, 3, 0}},                 {Serve, 10, {4, 3, 0}}},
    {{Likes, 16, {4, 4, 0}},               {TimeLikes, 20, {7, 2, 100}, 70},      {Likes, 20, {6, 3, 1}}},
    {{Garbage, 80, {5, 3, 1}},             {Garbage, 130, {5, 4, 2}},             {TimeGarbage, 200, {7, 6, 100}, 75}},
    {{TimeServe, 20, {9, 4, 100}, 65},     {Serve, 24, {7, 4, 3}},                {Serve, 21, {6, 6, 1}}},
    {{Likes, 28, {6, 9, 1}},               {TimeLikes, 32, {11, 7, 100}, 70},     {Likes, 30, {1, 14, 0}}},
    {{TimeOverCook, 200, {6, 5, 100}, 70}, {Garbage, 300, {4, 8, 3}},             {TimeGarbage, 360, {8, 5, 100}, 75}},
    {{Likes, 24, {3, 9, 3}},               {TimeLikes, 30, {6, 5, 100}, 80},      {Likes, 34, {5, 9, 3}}},
    {{TimeServe, 32, {6, 6, 100}, 75},     {Serve, 38, {1, 14, 3}},               {Serve, 32, {2, 15, 0}}},
    {{Garbage, 290, {2, 14, 0}},           {TimeOverCook, 470, {0, 17, 100}, 80}, {TimeGarbage, 480, {6, 7, 100}, 85}},
    {{TimeLikes, 20, {4, 5, 100}, 70},     {Likes, 20, {4, 5, 6}},                {Likes, 32, {7, 4, 5}}},
    {{TimeServe, 29, {5, 10, 100}, 75},    {Serve, 34, {2, 16, 0}},               {TimeServe, 37, {2, 13, 100}, 80}},
    {{TimeLikes, 34, {6, 4, 100}, 80},     {TimeLikes, 36, {2, 5, 100}, 85},      {Likes, 46, {5, 11, 7}}},
    {{TimeGarbage, 580, {4, 2, 100}, 85},  {Garbage, 670, {5, 9, 7}},             {Overcook, 710, {5, 8, 11}}},
    {{Garbage, 760, {7, 4, 12}},           {Overcook, 810, {9, 4, 11}},           {TimeAngry, 1020, {4, 1, 100}, 90}},
}};

// The model for restaurant10. In level 14, job 3, the number 100 stands twice: first for the
// three-dish customers of a timed job, then for the seconds on its clock.
inline constexpr JobTable restaurant9{{
    {{Likes, 10, {5, 1, 0}},               {Price, 185, {4, 7, 1}},               {TimeOverCook, 350, {2, 8, 100}, 90}},
    {{Angry, 75, {1, 6, 2}},               {Garbage, 200, {1, 3, 6}},             {Serve, 13, {4, 5, 0}}},
    {{Overcook, 180, {1, 6, 3}},           {Serve, 12, {1, 6, 0}},                {TimePrice, 120, {3, 8, 100}, 45}},
    {{Price, 120, {5, 6, 0}},              {Garbage, 100, {6, 2, 0}},             {Overcook, 180, {2, 7, 0}}},
    {{Overcook, 110, {8, 4, 0}},           {TimeLikes, 24, {0, 3, 100}, 45},      {Garbage, 235, {0, 10, 1}}},
    {{Overcook, 50, {6, 1, 0}},            {Serve, 21, {0, 9, 1}},                {Angry, 350, {1, 12, 0}}},
    {{TimeServe, 30, {6, 5, 100}, 86},     {Likes, 28, {0, 3, 11}},               {TimeAngry, 525, {8, 5, 100}, 80}},
    {{TimeOverCook, 400, {3, 9, 100}, 60}, {Serve, 55, {0, 4, 16}},               {TimeLikes, 24, {5, 9, 100}, 50}},
    {{Garbage, 570, {9, 14, 0}},           {Garbage, 560, {2, 18, 0}},            {Serve, 55, {0, 11, 11}}},
    {{TimeServe, 40, {2, 14, 100}, 90},    {Likes, 30, {0, 11, 4}},               {Price, 625, {0, 20, 0}}},
    {{Serve, 48, {0, 12, 8}},              {TimeGarbage, 800, {4, 5, 100}, 75},   {TimeOverCook, 680, {7, 4, 100}, 60}},
    {{Likes, 32, {0, 11, 5}},              {Overcook, 730, {2, 17, 0}},           {Serve, 55, {0, 4, 16}}},
    {{TimeAngry, 600, {6, 4, 100}, 85},    {TimeServe, 40, {2, 5, 100}, 85},      {Angry, 700, {0, 0, 20}}},
    {{Likes, 32, {1, 3, 13}},              {TimeAngry, 600, {5, 9, 100}, 90},     {TimeOverCook, 650, {5, 8, 100}, 100}},
    {{Serve, 60, {0, 0, 20}},              {TimeAngry, 600, {9, 4, 100}, 80},     {TimeAngry, 700, {4, 1, 100}, 80}},
}};

// The others follow a model, but for these {level, job, value}.
inline constexpr JobTable restaurant5 = restaurant4.With(&JobDesign::target, {
    {4, 1, 15}, {10, 2, 400}, {10, 3, 500}, {12, 1, 300}, {12, 2, 480}, {12, 3, 500}, {14, 1, 550}, {14, 2, 580},
    {15, 2, 610}});
// Built on restaurant5, so it takes over the nine targets replaced there. The one difference is
// level 13, job 2, which runs 80 seconds and not 60. The model must be defined above its copy.
inline constexpr JobTable restaurant7 = restaurant5.With(&JobDesign::seconds, {{13, 2, 80}});
// Each of these six targets is 100 above the one in restaurant9, such as 700 for 600 in level 13,
// job 1. The values are absolute, so a change to one of those six in restaurant9 doesn't arrive
// here, and the gap has to be kept by hand.
inline constexpr JobTable restaurant10 = restaurant9.With(&JobDesign::target, {
    {13, 1, 700}, {13, 3, 800}, {14, 2, 700}, {14, 3, 750}, {15, 2, 700}, {15, 3, 800}});
// clang-format on

// Restaurants 2 and 3 have the jobs of the first, and 8 those of the sixth.
inline constexpr std::array<const JobTable*, RestaurantCount> byRestaurant{
    &restaurant1, &restaurant1, &restaurant1, &restaurant4, &restaurant5,
    &restaurant6, &restaurant7, &restaurant6, &restaurant9, &restaurant10};

} // namespace brimvalo::tables::jobs

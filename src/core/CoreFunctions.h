#pragma once

#include <functional>
#include <string>

// The network test, links and sharing.
namespace brimvalo::CoreFunctions {

// Build settings; see cmake/Links.cmake.
extern const char* const RateUsUrl;
extern const char* const MoreGamesUrl;
extern const char* const PromotedAppUrl;

// Runs the action at once if the network can be reached, and else tells the player that it can't.
void CheckInternet(const std::function<void()>& action);
void ShareApp();
void OpenUrlFunc(const std::string& url);

} // namespace brimvalo::CoreFunctions

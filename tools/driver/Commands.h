#pragma once

#include "driver/Harness.h"

namespace brimvalo {

// Carries out one line of the driver's input, and answers with one line of JSON. See docs/driver.md.
std::string Answer(Harness& harness, std::string_view line);

} // namespace brimvalo

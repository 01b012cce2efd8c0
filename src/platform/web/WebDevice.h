#pragma once

#include "platform/Device.h"

namespace brimvalo {

// The browser as a device. It lasts as long as the page.
Device WebDevice();

void ShowOnPage(DrawList list);

} // namespace brimvalo

#pragma once

namespace vintrel::form_description {

// A control's place and size in its parent's client area.
struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

}  // namespace vintrel::form_description

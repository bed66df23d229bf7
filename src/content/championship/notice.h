#pragma once

#include <string>
#include <string_view>

#include "content/kit/kit.h"

namespace zentrail {

/// A hidden dialog with a picture, a message that may hold colour markup, and a button that hides it again.
struct Notice {
    Object& dialog;
    Text& message;
};
Notice AddNotice(kit::Parent overlay, const std::string& title, std::string_view icon, std::string message = "");

}  // namespace zentrail

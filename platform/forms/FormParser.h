#pragma once
// Parses the text of one form description. Syntax errors are EReadError naming the form and
// the line; the parser never creates anything.

#include "platform/forms/FormText.h"

#include <string_view>

namespace platform {

TFormObject ParseFormText(std::string_view text, std::string_view formName);

}  // namespace platform

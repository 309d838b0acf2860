#pragma once

#include "ui/framework/ui_manager.h"

namespace lune {

/// Keeps the interface from taking touches for as long as it lives, so that a stopped task gives them back too.
class InputPause {
public:
    InputPause() { Boards().EnableUIInput(false); }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;
    ~InputPause() { Boards().EnableUIInput(true); }
};

}  // namespace lune

#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

/// Pins a text to a node, for other code to read there.
class QZVDataRecorder : public QZVMono {
    REFLECTED(QZVDataRecorder, QZVMono);

public:
    std::string mData;
};

}  // namespace lune

/*
 * Makes the pinned text known to reflection under its member name.
 */
#include "core/data_recorder.h"

namespace lune {

REGISTER_CLASS(QZVDataRecorder) {
    FIELD(mData);
}

}  // namespace lune

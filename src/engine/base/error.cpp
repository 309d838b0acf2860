#include "engine/base/error.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace lune {

void LogCurrentException(Where where) {
    try {
        throw;
    } catch (const Error& error) {
        Log::Write(LogType::Exception, error.what(), error.Place());
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), where);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception", where);
    }
}

void ThrowBadIndex(std::ptrdiff_t index, std::ptrdiff_t size, Where where) {
    throw Error(fmt::format("Index {} lies outside a list of {}", index, size), where);
}

}  // namespace lune

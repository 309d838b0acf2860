/*
 * Keeps each friend's name and picture file in the store, under a key made of a prefix and the
 * friend's id.
 */
#include "services/social/fb_helper.h"

#include <fmt/core.h>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"

namespace lune {
namespace {

constexpr const char* kUnknown = "Unknown";

// Prefix "FBName" and id 42 give "FBName42". Changing a prefix would lose touch with the values
// already saved.
std::string FriendKey(const char* prefix, std::int64_t fbId) {
    return fmt::format("{0}{1}", prefix, fbId);
}

}  // namespace

std::string FBHelper::getUserName(std::int64_t fbId) {
    return Store().getStrDataByKey(FriendKey(strNamePrefix, fbId), kUnknown);
}

void FBHelper::setUserName(std::int64_t fbId, const std::string& name) {
    Store().setStrDataByKey(FriendKey(strNamePrefix, fbId), name);
}

std::string FBHelper::getUserPic(std::int64_t fbId) {
    // Without a saved picture, the path ends in "Unknown".
    return QZVHelper::getSavePath() + Store().getStrDataByKey(FriendKey(strPicPrefix, fbId), kUnknown);
}

void FBHelper::setUserPic(std::int64_t fbId, const std::string& pic) {
    Store().setStrDataByKey(FriendKey(strPicPrefix, fbId), pic);
}

std::int64_t FBHelper::getUserId() {
    return Store().getLongDataByKey(strUserID);
}

}  // namespace lune

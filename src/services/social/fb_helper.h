#pragma once

#include <cstdint>
#include <string>

namespace lune {

/// The saved names and picture files of Facebook friends, and the player's own id.
class FBHelper {
public:
    static constexpr const char* strIdList = "FBIdList";
    static constexpr const char* strUserID = "FBUserID";
    static constexpr const char* strNamePrefix = "FBName";
    static constexpr const char* strPicPrefix = "FBPic";
    static constexpr const char* strFBFirstLogin = "FBFirstLogin";

    static std::string getUserName(std::int64_t fbId);
    static void setUserName(std::int64_t fbId, const std::string& name);
    /// The full path of the friend's picture. The file need not exist.
    static std::string getUserPic(std::int64_t fbId);
    /// `pic` is a file name in the save folder.
    static void setUserPic(std::int64_t fbId, const std::string& pic);
    static std::int64_t getUserId();
    /// This platform has no profile to copy after a login.
    static void OnLoginSuccess() {}
};

}  // namespace lune

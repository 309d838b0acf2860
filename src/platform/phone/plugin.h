#pragma once

#include <string>
#include <string_view>

/// What the methods of the phone's plug-in do on a desktop. The game reaches them through JavaClass only.
namespace lune::plugin {

/// Random, and the same on every run with the same data folder.
std::string DeviceToken();
std::string DeviceType();
std::string AppVersion();
std::string LibraryVersion();
/// The two-letter territory of the user's locale.
std::string Country();

void ViewUrl(const std::string& url);
void MailTo(const std::string& address, bool payingPlayer);
/// Shows the text and the picture file on a sheet and answers once, through "HandleAskFriendResult".
void Share(const std::string& content, const std::string& url, const std::string& picture);
/// Shows the billing sheet and answers once, through "HandleIAPPaidResult".
void Purchase(const std::string& productId);
/// Answers the open billing sheet with any result code, as a real store might. Raises an error when none is open.
void AnswerPurchase(int code);

/// Set on leaving the game for the home screen, which here means minimising the window.
bool IsHomePressed();
void SetHomePressed(bool pressed);

/// The territory in a locale name such as "pt_BR.UTF-8", or "US" when it has none.
std::string CountryOfLocale(std::string_view locale);

}  // namespace lune::plugin

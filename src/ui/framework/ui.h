#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/mono.h"
#include "engine/reflect/event.h"

namespace lune {

inline constexpr std::string_view kBoardClassPrefix = "QZVUI";

/// The name of the board of class T: "Level" for QZVUILevel.
template <class T>
std::string BoardName() {
    return std::string(T::kClassName.substr(kBoardClassPrefix.size()));
}

/// The base of every screen and pop-up. Board N is the class "QZVUI" + N on the template "Prefabs/UI/" + N.
class QZVUI : public QZVMono {
    REFLECTED(QZVUI, QZVMono);

public:
    using ClickHandler = Handler<Ref<Node>>;
    /// The flag says "pressed" or "over".
    using StateHandler = Handler<Ref<Node>, bool>;

    /// Stands for the usual click.
    static constexpr const char* kDefaultSound = "Default";

    std::string mUIName;

    static void Open(const std::string& uiName, const ArgList& args = {});
    template <class T>
    static void Open(const ArgList& args = {}) {
        Open(BoardName<T>(), args);
    }
    /// Without a name, closes this board.
    void Close(const std::string& uiName = {});
    template <class T>
    void Close() {
        Close(BoardName<T>());
    }
    static bool IsOpen(const std::string& uiName);
    template <class T>
    static bool IsOpen() {
        return IsOpen(BoardName<T>());
    }

    /// Has this board's method of that name (see METHOD) run when the button's press animation has finished.
    /// A button takes one such binding.
    void AddOnClickWithAnimation(const Ref<Node>& go, const std::string& clickFunName, const ArgList& args = {});
    void AddOnClickWithAnimationAndSound(const Ref<Node>& go, const std::string& clickFunName,
                                         const std::string& soundName, const ArgList& args = {});
    void DelOnClickWithAnimation(const Ref<Node>& go);

    // Plain handlers, which run at once: `AddOnClick(node, {this, &Self::OnTap})`. An empty sound is silence.

    static void AddOnClick(const Ref<Node>& go, ClickHandler callBack, const std::string& sound = {});
    static void DelOnClick(const Ref<Node>& go, const ClickHandler& callback);
    static void AddOnHover(const Ref<Node>& go, StateHandler callback);
    static void DelOnHover(const Ref<Node>& go, const StateHandler& callback);
    static void AddOnPress(const Ref<Node>& go, StateHandler callback, const std::string& sound = {});
    static void DelOnPress(const Ref<Node>& go, const StateHandler& callback);

protected:
    /// Once, after loading, while the board is hidden.
    virtual void OnInit() {}
    /// Only for a board that is destroyed when it closes.
    virtual void OnUnInit() {}
    /// After the board was activated.
    virtual void OnOpen(const ArgList& /*args*/) {}
    /// After the board was hidden; also when it was hidden already.
    virtual void OnClose() {}

    /// Binds the button at `path` as AddOnClickWithAnimation does, and returns it.
    Ref<Node> BindButton(std::string_view path, const std::string& clickFunName, const ArgList& args = {});

private:
    friend class QZVUIManager;

    std::map<std::int64_t, NamedCall> mClickDelegateDic;
};

}  // namespace lune

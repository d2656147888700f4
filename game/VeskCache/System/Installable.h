#pragma once

namespace QRV::Global::System {

/// The three-step enable protocol over any behaviour base: before, once on the very first enable
/// (the flag is set after it returns), after.
template <class Base>
class Installable : public Base {
public:
    void OnEnable() final {
        OnPreEnable();
        if (!isInstalled) {
            OnFirstEnable();
            isInstalled = true;
        }
        OnLateEnable();
    }

protected:
    virtual void OnPreEnable() {}
    virtual void OnLateEnable() {}
    virtual void OnFirstEnable() = 0;

private:
    bool isInstalled = false;
};

}  // namespace QRV::Global::System

#pragma once

namespace QRV::Global::Cache {

/// Something the dispatcher can run: it tells whether its work should run now.
class IVeskCached {
public:
    virtual ~IVeskCached() = default;
    virtual bool IsActive() const = 0;
    virtual void SetVeskCacheSystemActive(bool status) = 0;
    /// Where IsActive() reads from, so that a pass tests one bool per entry without a virtual call.
    virtual const bool* ActiveFlag() const = 0;
};

/// One-time initialisation at registration.
class IVeskInit : public virtual IVeskCached {
public:
    virtual void Init() = 0;
};

/// Work once per frame.
class IVeskRun : public virtual IVeskCached {
public:
    virtual void Run() = 0;
};

/// Work once per physics step.
class IVeskFixedRun : public virtual IVeskCached {
public:
    virtual void FixedRun() = 0;
};

/// Work once per late frame, after all per-frame work.
class IVeskLateRun : public virtual IVeskCached {
public:
    virtual void LateRun() = 0;
};

}  // namespace QRV::Global::Cache

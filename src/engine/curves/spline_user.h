#pragma once

#include <cstdint>
#include <optional>

#include "engine/curves/spline.h"

/// The base of whatever follows a spline. It is built again when the spline or its own clip range changes.
class SplineUser : public Component {
public:
    /// Left unset, it is the one on this object or its nearest ancestor.
    Ref<Spline> spline;

    /// The percents between which the user covers the spline, each held within 0 to 1.
    double ClipFrom() const { return clipFrom; }
    double ClipTo() const { return clipTo; }
    void SetClipFrom(double percent) { SetClip(clipFrom, percent); }
    void SetClipTo(double percent) { SetClip(clipTo, percent); }

protected:
    virtual void Build() = 0;

    void OnEnable() override;

private:
    void OnLateFrame() override;
    void Rebuild();
    void SetClip(double& end, double percent);

    double clipFrom = 0;
    double clipTo = 1;
    std::optional<std::uint32_t> builtRevision;
};

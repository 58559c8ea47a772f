// Display metrics set by the test; 1024 x 768 pixels at 15 twips a pixel until told otherwise.
#pragma once

#include "shell/platform/HostServices.h"

namespace fakes {

class FakeDisplay final : public platform::DisplayService {
public:
    platform::DisplayMetrics metrics() override { return m_metrics; }

    void setMetrics(platform::DisplayMetrics metrics) { m_metrics = metrics; }
    // A screen of widthPixels x heightPixels at the given factors.
    void setPixels(int widthPixels, int heightPixels, int twipsPerPixel = 15)
    {
        m_metrics = {widthPixels * twipsPerPixel, heightPixels * twipsPerPixel, twipsPerPixel,
                     twipsPerPixel};
    }

private:
    platform::DisplayMetrics m_metrics;
};

} // namespace fakes

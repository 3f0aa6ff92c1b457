// The device: accelerometer switch (desktop has no sensor; the flag is kept for tests).
#pragma once

namespace eng {

class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
};

}  // namespace eng

#pragma once
// A seeded monkey: random taps, wild drags, several fingers at once, the back key, tilts and shakes, trips to the
// background, and adverts and permissions answered every way, all through the driver as a child and a device
// would give them. The same seed gives the same events. Each line other than a step counts as one event.

#include "core/Geometry.h"

#include <fmt/format.h>

#include <functional>
#include <random>
#include <set>
#include <string>

class Monkey
{
public:
    using Send = std::function<void(const std::string&)>;

    Monkey(unsigned seed, qe::Size screen, Send send)
        : random_(seed), screen_(screen), send_([this, send = std::move(send)](const std::string& line) {
              events_ += line.rfind("step ", 0) != 0;
              send(line);
          })
    {
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // The events sent so far: touches, keys, samples, trips to the background, advert and permission answers.
    long events() const { return events_; }

    // One gesture or happening, with the frames it takes.
    void act()
    {
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
            tap();
            break;
        case 3:
        case 4:
            drag();
            break;
        case 5:
            fingers();
            break;
        case 6:
            tilt();
            break;
        case 7:
            device();
            break;
        case 8:
            send_("back");
            wait(pick(1, 30));
            break;
        default:
            wait(pick(1, 120));
            break;
        }
    }

    // Lets go of every finger still down.
    void letGo()
    {
        for (int finger : down_) {
            send_(fmt::format("cancel {}", finger));
        }
        down_.clear();
        wait(1);
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    float real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    // Mostly on the screen, now and then beyond its edges.
    std::string point()
    {
        const float margin = pick(0, 9) == 0 ? 80.0f : 0.0f;
        return fmt::format("{:.1f} {:.1f}", real(-margin, screen_.width + margin),
                           real(-margin, screen_.height + margin));
    }
    void wait(int frames) { send_(fmt::format("step {}", frames)); }
    void press(int finger)
    {
        send_(fmt::format("down {} {}", finger, point()));
        down_.insert(finger);
    }
    void lift(int finger)
    {
        if (pick(0, 9) == 0) {
            send_(fmt::format("cancel {}", finger));
        } else {
            send_(fmt::format("up {} {}", finger, point()));
        }
        down_.erase(finger);
    }

    void tap()
    {
        const std::string at = point();
        send_("down 1 " + at);
        wait(pick(1, 12));
        send_("up 1 " + at);
        wait(pick(0, 20));
    }
    void drag()
    {
        press(1);
        for (int i = pick(3, 40); i > 0; --i) {
            send_(fmt::format("move 1 {}", point()));
            wait(pick(0, 3));
        }
        lift(1);
        wait(pick(0, 10));
    }
    void fingers()
    {
        const int count = pick(2, 4);
        for (int finger = 1; finger <= count; ++finger) {
            press(finger);
            wait(pick(0, 2));
        }
        for (int i = pick(2, 20); i > 0; --i) {
            send_(fmt::format("move {} {}", pick(1, count), point()));
            wait(pick(0, 2));
        }
        for (int finger = count; finger >= 1; --finger) {
            lift(finger);
        }
        wait(pick(0, 10));
    }
    void tilt()
    {
        // From a gentle lean to a hard shake, in g.
        const float strength = real(0.1f, 3.0f);
        for (int i = pick(5, 60); i > 0; --i) {
            send_(fmt::format("tilt {:.2f} {:.2f} {:.2f}", real(-strength, strength), real(-strength, strength),
                              real(-strength, strength)));
            wait(1);
        }
    }
    void device()
    {
        switch (pick(0, 3)) {
        case 0:
            send_("background");
            wait(pick(0, 30));
            send_("foreground");
            break;
        case 1: {
            const char* modes[] = {"ads fail", "ads none", "ads show", "ads close"};
            send_(modes[pick(0, 3)]);
            break;
        }
        case 2:
            send_(pick(0, 1) ? "permission grant" : "permission deny");
            break;
        default:
            wait(pick(30, 240));
            break;
        }
        wait(1);
    }

    std::mt19937 random_;
    qe::Size screen_;
    Send send_;
    std::set<int> down_;
    long events_ = 0;
};

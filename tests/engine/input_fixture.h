#pragma once
// Real input for tests: raw touches go into an input queue and reach listeners through the director's
// dispatcher, one frame at a time, as a host's would.

#include "core/Object.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/InputQueue.h"
#include "scene/Director.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running root node, the queue and the dispatcher; usable beside any other fixture.
struct TouchRig
{
    void setUp()
    {
        root = qe::Node::create();
        root->setName("root");
        root->onEnter();
    }
    void tearDown()
    {
        dispatcher.setEnabled(true);
        dispatcher.removeAllEventListeners();
        root->onExit();
        root = nullptr;
        qe::AutoreleasePool::drain();
    }

    // The start of a frame: what the host pushed arrives.
    void frame() { queue.apply(dispatcher, visible); }
    void tap(int finger, qe::Vec2 at)
    {
        queue.touchDown(finger, at);
        queue.touchUp(finger, at);
        frame();
    }

    qe::Node* addNode(qe::Node* parent, int z, const std::string& name)
    {
        qe::Node* node = qe::Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // A listener that writes "name:began", "name:moved", ... into `heard`.
    qe::EventListenerTouchOneByOne* recorder(const std::string& name, bool claim = true, bool swallow = false)
    {
        auto* listener = qe::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](qe::Touch*, qe::Event*) {
            heard.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](qe::Touch*, qe::Event*) { heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](qe::Touch*, qe::Event*) { heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](qe::Touch*, qe::Event*) { heard.push_back(name + ":cancelled"); };
        return listener;
    }

    qe::EventDispatcher& dispatcher = *qe::Director::getInstance()->eventDispatcher();
    qe::InputQueue queue;
    const qe::Rect visible{0, 0, 640, 960};
    qe::Ref<qe::Node> root;
    std::vector<std::string> heard;
};

class InputFixture : public ::testing::Test, protected TouchRig
{
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

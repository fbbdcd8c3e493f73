#pragma once
// A running scene on a headless director for component tests: real touches and samples go into the director's
// input queue and arrive when frames are stepped with its main loop.

#include "components/ZRComponent.h"

#include "engine/scene_fixture.h"
#include "input/InputQueue.h"
#include "scene/Scene.h"

#include <string>
#include <vector>

class ComponentTest : public qe::test::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene = qe::Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    // The input queue outlives the test: lift a finger left down.
    void TearDown() override
    {
        input().touchCancel(1);
        frames(1);
        SceneTest::TearDown();
    }

    // A plain node of that size, its lower left corner at `at` in the scene.
    qe::Node* box(qe::Vec2 at, qe::Size size, qe::Node* parent = nullptr)
    {
        qe::Node* node = qe::Node::create();
        node->setContentSize(size);
        node->setPosition(at);
        (parent ? parent : scene.get())->addChild(node);
        return node;
    }

    // Writes each event's name (and the payload it carried, read by the test) into `heard`.
    void record(ZRComponent* component, const std::string& name)
    {
        component->addListners(name, [this](ZRComponent*, OperateListner* l) { heard.push_back(l->getKey()); });
    }

    qe::InputQueue& input() { return *director->inputQueue(); }
    void down(qe::Vec2 at) { input().touchDown(1, at), frames(1); }
    void move(qe::Vec2 to) { input().touchMove(1, to), frames(1); }
    void up(qe::Vec2 at) { input().touchUp(1, at), frames(1); }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    qe::Ref<qe::Scene> scene;
    std::vector<std::string> heard;
};

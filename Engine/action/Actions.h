#pragma once
// Every action and easing, for code that runs them.

#include "action/Action.h"
#include "action/ActionManager.h"
#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"

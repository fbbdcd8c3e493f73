/*
 * Defines the event names, one string object each, shared by the components that dispatch them and
 * the code that subscribes. The header must stay included: a namespace-level const is private to
 * its source file unless an extern declaration comes first. The strings are built at start-up, in
 * no fixed order against globals of other source files, so constructors of such globals must not
 * read them.
 */
#include "components/ComponentEvents.h"

// Each name is its own text, so subscribers may use either.
const std::string ComponentTouchBegan = "ComponentTouchBegan";
// DragFall listens for this on its drag component to notice the arrival at the target.
const std::string ComponentTouchMove = "ComponentTouchMove";
const std::string ComponentTouchMoveStand = "ComponentTouchMoveStand";
const std::string ComponentTouchMoveALL = "ComponentTouchMoveALL";
const std::string ComponentTouchMoveInRect = "ComponentTouchMoveInRect";
const std::string ComponentTouchEnd = "ComponentTouchEnd";
const std::string ComponentTouchCancle = "ComponentTouchCancle";
// AccleRoteComponent also stores END and BACK as its state, so these texts must stay distinct.
const std::string ACCLE_ROTE_END = "ACCLE_ROTE_END";
const std::string ACCLE_ROTE_BACK = "ACCLE_ROTE_BACK";
const std::string ACCLE_ROTE_NULL = "ACCLE_ROTE_NULL";
// DragFall sends this once its pour has started.
const std::string FallThingstartFall = "FallThingstartFall";
// Travels the other way: DragFall listens for it on itself and then stops its stream and sound.
const std::string FallThingfallEnd = "FallThingfallEnd";
const std::string FallThingMoveEnd = "FallThingMoveEnd";
const std::string FallThingResume = "FallThingResume";
const std::string FallThingPause = "FallThingPause";
const std::string FrameChange = "FrameChange";
const std::string FrameChangeeEnd = "FrameChangeeEnd";
const std::string MoveForeverCallBack = "MoveForeverCallBack";
const std::string MoveDistancePercent = "MoveDistancePercent";
const std::string cutDountFailed = "cutDountFailed";
const std::string cutDountSuccess = "cutDountSuccess";
const std::string cutDountEnd = "cutDountEnd";
const std::string FryOperateStart = "FryOperateStart";
const std::string FryOperatePause = "FryOperatePause";
const std::string fryOperateing = "fryOperateing";
const std::string fryOperateOk = "fryOperateOk";
const std::string fryOperateFailed = "fryOperateFailed";
const std::string FryOperateEnd = "FryOperateEnd";
const std::string removeNode = "removeNode";
const std::string InertiaInvoking = "InertiaInvoking";
const std::string InertiaStop = "InertiaStop";
const std::string Inertiaing = "Inertiaing";

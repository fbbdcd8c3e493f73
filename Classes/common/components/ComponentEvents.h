#pragma once
// The names components dispatch their events under; each global holds its own name as text.

#include <string>

// Touch components.
extern const std::string ComponentTouchBegan;
extern const std::string ComponentTouchMove;
extern const std::string ComponentTouchMoveStand;
extern const std::string ComponentTouchMoveALL;
extern const std::string ComponentTouchMoveInRect;
extern const std::string ComponentTouchEnd;
extern const std::string ComponentTouchCancle;

// Tilt components.
extern const std::string ACCLE_ROTE_END;
extern const std::string ACCLE_ROTE_BACK;
extern const std::string ACCLE_ROTE_NULL;

// The pour component.
extern const std::string FallThingstartFall;
extern const std::string FallThingfallEnd;
extern const std::string FallThingMoveEnd;
extern const std::string FallThingResume;
extern const std::string FallThingPause;

// The timed-change component.
extern const std::string FrameChange;
extern const std::string FrameChangeeEnd;

// Names kept for framework components of other games.
extern const std::string MoveForeverCallBack;
extern const std::string MoveDistancePercent;
extern const std::string cutDountFailed;
extern const std::string cutDountSuccess;
extern const std::string cutDountEnd;
extern const std::string FryOperateStart;
extern const std::string FryOperatePause;
extern const std::string fryOperateing;
extern const std::string fryOperateOk;
extern const std::string fryOperateFailed;
extern const std::string FryOperateEnd;
extern const std::string removeNode;
extern const std::string InertiaInvoking;
extern const std::string InertiaStop;
extern const std::string Inertiaing;

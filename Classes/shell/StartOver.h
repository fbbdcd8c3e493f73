#pragma once
// The game-wide start-over: once the loading has ended, "btn_home" and the back key on every step screen ask
// "Do you want to start over with a new game?", and yes goes home through the advert interlude; "btn_more" opens
// the more-games page.

class StartOver
{
public:
    // Installs the class-wide handlers of the step-screen base; installing again changes nothing.
    static void install();
    // The confirmation popup on the running scene.
    static void confirm();
};

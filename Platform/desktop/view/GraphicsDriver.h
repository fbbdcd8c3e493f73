#pragma once
// The GL driver that the first context loads stays loaded until the process ends. Closing the last display unloads
// it, and the thread-local storage it gave out outlives it: the leak checker then reads freed memory at exit. A new
// window would also load it all over again.

void keepGraphicsDriverLoaded();

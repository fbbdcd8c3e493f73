/*
 * Plays a sound file through the shared audio engine and keeps the effect's id, which pause,
 * resume and stop pass on only when it is above zero.
 */
#include "stage/AudioComponent.h"

#include "audio/AudioEngine.h"

namespace qe {

bool AudioComponent::init(const std::string& file, bool loop, float volume)
{
    setName(kName);
    file_ = file;
    loop_ = loop;
    volume_ = volume;
    return true;
}

int AudioComponent::playEffect()
{
    effectId_ = AudioEngine::getInstance()->playEffect(file_, loop_, 1.0f, 0.0f, volume_);
    return effectId_;
}

void AudioComponent::pauseEffect()
{
    if (effectId_ > 0) {
        AudioEngine::getInstance()->pauseEffect(effectId_);
    }
}

void AudioComponent::resumeEffect()
{
    if (effectId_ > 0) {
        AudioEngine::getInstance()->resumeEffect(effectId_);
    }
}

void AudioComponent::stopEffect()
{
    if (effectId_ > 0) {
        AudioEngine::getInstance()->stopEffect(effectId_);
    }
    // Forgotten after a stop, so a later pause or resume does nothing.
    effectId_ = -1;
}

} // namespace qe

/*
 * Copies a sound's clip path, and in the fuller resolver also its loop flag, delay and volume,
 * from its table row into the caller's variables, so the caller must set its defaults beforehand.
 */
#include "framework/sound/Sound2DKey2AudioProxy.h"

#include "framework/config/Tables.h"

void Sound2DKey2AudioProxy::OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                                        float& volume) {
    const SoundTemplate* row = SoundTemplate::Tem(key);
    if (!row) return;
    clipResName = row->ClipPath;
    isLoop = row->IsLoop;
    delay = row->Delay;
    volume = row->volume;
}

void Sound2DKey2AudioProxy::OnKey2AudioNoParam(const std::string& key, std::string& clipResName) {
    if (const SoundTemplate* row = SoundTemplate::Tem(key)) clipResName = row->ClipPath;
}

/*
 * Reads the mode once, in Start, so switching it later does not change this object.
 */
#include "bruh.h"

#include "DataBase/DB.h"
#include "audio/AudioSource.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

void bruh::Start() {
    if (!DataBase::DB::Access->IsBruhModeOn()) return;
    GetComponent<cv::Text>()->SetText(JokeText);
    GetComponent<cv::AudioSource>()->Play();
}

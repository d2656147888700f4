/*
 * Reads the label only after the wait, so text written to it in the meantime is kept in front of
 * the number.
 */
#include "MaxSurviveText.h"

#include <string>

#include "DataBase/DB.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

namespace Menu {

void MaxSurviveText::Start() { StartRoutine(AppendBestDays()); }

cv::Routine MaxSurviveText::AppendBestDays() {
    co_await cv::WaitSeconds{DelaySeconds};
    cv::Text* text = GetComponent<cv::Text>();
    text->SetText(text->GetText() + std::to_string(DataBase::DB::Access->MaxSurviveDays()));
}

}  // namespace Menu

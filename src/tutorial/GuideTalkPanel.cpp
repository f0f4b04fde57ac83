/*
 * Types a line from the string table, or the given text when no row has that key.
 */
#include "tutorial/GuideTalkPanel.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "framework/config/Tables.h"

void GuideTalkPanel::SetContent(const std::string& contentStr, bool isFirst) {
    const StringTemplate* row = StringTemplate::Tem(contentStr);
    TypeLine(row ? row->text : contentStr);
    // Compared with the key, not the typed text; this also hides the pointer of the previous line.
    for (Node* pointer : ccPointers->children()) pointer->SetActive(pointer->name() == contentStr);
    if (!isFirst) ccDialogBox02_Animator->Play("DialogBox02_speak");
}

void GuideTalkPanel::Close() {
    SetBlocksRaycasts(false);
    PlayOutAndDestroy(*ccDialogBox02_Animator, "DialogBox02_out");
}

Ref<Image> GuideTalkPanel::ccGuideTalkPanel_Image() const {
    return node().Get<Image>();
}

/*
 * Passes its own object and the configured entries to CVSkeletonAnimator, which applies them.
 */
#include "skills/SkeletonAttachmentSetup.h"

#include "framework/anim/CVSkeletonAnimator.h"

void SkeletonAttachmentSetup::SetupDefaultAttachment() {
    Corvane::Anim::CVSkeletonAnimator::SetupAttachments(gameObject(), AttachmentConfigs);
}

/*
 * Looks up the Animator on its own object and keeps the reference.
 */
#include "presentation/DestroyOnAnimationComplete.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(DestroyOnAnimationComplete, Behaviour) {}

void DestroyOnAnimationComplete::Start() { _animator = Ref<Animator>(GetComponent<Animator>()); }

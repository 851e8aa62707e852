/*
 * Registers the mask and gives its object a RectTransform on waking.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

CO_REGISTER(RectMask, Behaviour) {}

void RectMask::Awake() { EnsureRectTransform(gameObject()); }

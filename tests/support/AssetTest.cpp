/*
 * Registers the asset and component types of the asset tests, each with its base.
 */
#include "support/AssetTest.h"

CO_REGISTER(TestAsset, ScriptableObject) {}
CO_REGISTER(TestDerivedAsset, TestAsset) {}
CO_REGISTER(OtherAsset, ScriptableObject) {}
CO_REGISTER(TestPart, Behaviour) {}

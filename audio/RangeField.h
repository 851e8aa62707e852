#pragma once
#include "engine/base/FieldVisitor.h"
#include "mathlib/FloatRange.h"

// A value range in files: { "_min": 1, "_max": 10 }. The kept random value is not stored.
inline void VisitRange(FieldVisitor& v, const char* name, FloatRange& range) {
  struct Record {
    FloatRange& r;
    void Fields(FieldVisitor& fv) {
      float min = r.Min(), max = r.Max();
      fv.Field("_min", min);
      fv.Field("_max", max);
      if (min != r.Min()) r.SetMin(min);
      if (max != r.Max()) r.SetMax(max);
    }
  } record{range};
  v.Field(name, record);
}

#pragma once

// The states that stations and order bubbles keep in their object's tag.
namespace brimvalo::Tags {

constexpr const char* Untagged = "Untagged";
constexpr const char* Disabled = "disabled";
constexpr const char* Ideal = "ideal";
constexpr const char* InUse = "inuse";
constexpr const char* Cooked = "cooked";
constexpr const char* Burned = "burned";
constexpr const char* EffectInUse = "effectInUse";
constexpr const char* CustActive = "Cust_Active";
constexpr const char* CustNotActive = "Cust_NotActive";

} // namespace brimvalo::Tags

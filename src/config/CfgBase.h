// The base of the line-per-record configuration records (CfgSkill, CfgGift, ...): memberless,
// so the store can hold records of any type and hand them out by type.
#pragma once

class CfgBase {
public:
    virtual ~CfgBase() = default;

protected:
    CfgBase() = default;
    CfgBase(const CfgBase&) = default;
    CfgBase& operator=(const CfgBase&) = default;
};

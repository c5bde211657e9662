-- One feature's settings in the profile, merged on the server.
--
-- kullanici_profilleri.preferences holds one JSON object with one top-level
-- key per feature. Features used to read the whole column, replace their key
-- and write the whole column back, so two features saving at the same moment
-- erased each other's change. profil_tercih_yaz sets one key in one UPDATE:
-- the row lock orders concurrent writers and each one merges into the value
-- the previous one left, so every feature's key survives.
--
-- Only the caller's own row (auth.uid()) is written; the key must be one of
-- the features' keys below and the value one JSON object of bounded size.
-- Guests have no profile row: the update finds nothing and the answer is
-- false (the client keeps a guest's settings on the device).

create or replace function public.profil_tercih_yaz(p_anahtar text, p_deger jsonb)
returns boolean
language plpgsql
set search_path = pg_catalog, public
as $$
declare
  v_user uuid := auth.uid();
begin
  if v_user is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  if p_anahtar is null or p_anahtar not in (
       'kelime_ogrenme_v2',
       'anlamdan_kelime',
       'artikel_calisma',
       'cumle_ogesi_belirleme',
       'tempus_belirleme',
       'cumle_olusturma',
       'gunluk_calisma',
       'gunluk_hedef') then
    raise exception 'unknown preference key' using errcode = '22023';
  end if;
  if p_deger is null or jsonb_typeof(p_deger) <> 'object' then
    raise exception 'a preference value is one JSON object' using errcode = '22023';
  end if;
  if octet_length(p_deger::text) > 16384 then
    raise exception 'preference value too large' using errcode = '54000';
  end if;

  update public.kullanici_profilleri
     set preferences = case when jsonb_typeof(preferences) = 'object' then preferences else '{}'::jsonb end
                       || jsonb_build_object(p_anahtar, p_deger)
   where id = v_user;
  return found;
end
$$;

revoke all on function public.profil_tercih_yaz(text, jsonb) from public, anon, authenticated;
grant execute on function public.profil_tercih_yaz(text, jsonb) to authenticated;

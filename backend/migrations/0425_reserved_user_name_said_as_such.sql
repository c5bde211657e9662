-- A reserved user name (admin, root, support, misafir …) is refused with a key of its own,
-- kullaniciAdiAyrilmis, so that the profile screen says that the name cannot be used instead of
-- repeating the pattern, which such a name meets. The other rules are unchanged.

create or replace function ic.kullanici_adi_kurallari() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if current_setting('role') not in ('anon', 'authenticated') then
    return new;
  end if;
  if new.kullanici_adi is not distinct from old.kullanici_adi then
    new.kullanici_adi_degisti_at := old.kullanici_adi_degisti_at;
    return new;
  end if;
  if new.kullanici_adi is null or new.kullanici_adi !~ '^[a-z0-9]([a-z0-9_-]{1,28}[a-z0-9])?$' then
    raise exception 'kullaniciAdiGecersiz: the user name does not match the pattern' using errcode = '23514';
  end if;
  if exists (select 1 from ic.ayrilmis_kullanici_adlari r where r.ad = new.kullanici_adi) then
    raise exception 'kullaniciAdiAyrilmis: the user name is reserved' using errcode = '23514';
  end if;
  if old.kullanici_adi_degisti_at is not null and old.kullanici_adi_degisti_at > now() - interval '30 days' then
    raise exception 'kullaniciAdiSinir: the user name was changed less than 30 days ago' using errcode = '23514';
  end if;
  new.kullanici_adi_degisti_at := now();
  return new;
end
$$;
revoke all on function ic.kullanici_adi_kurallari() from public, anon, authenticated;

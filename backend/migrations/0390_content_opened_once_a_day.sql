-- A listening content or a reading text adds one point to the day's activity the first time a
-- member opens it that day, however often it is opened again and whether or not the app was
-- restarted in between: the server remembers which titles counted on which day.
--
-- user_icerik_acilis holds one row per member, kind, title and day. Only the procedure writes
-- it; it keeps the rows of the last few days (older ones are of no use and are removed as the
-- member's next opening is counted), so a member has at most a few days' worth of titles.

create table public.user_icerik_acilis (
  user_id uuid not null references auth.users (id) on delete cascade,
  tur text not null check (tur in ('hoeren', 'lesen')),
  baslik_id integer not null,
  tarih date not null,
  primary key (user_id, tur, baslik_id, tarih)
);

alter table public.user_icerik_acilis enable row level security;
revoke all on public.user_icerik_acilis from public, anon, authenticated;
create policy kendi_okuma on public.user_icerik_acilis for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_icerik_acilis to authenticated;

-- Counts the opening of title p_baslik_id of kind p_tur ('hoeren' or 'lesen') for the caller's
-- day p_yerel_tarih (the device's date; the server's when it is more than a day from UTC):
-- true when this was the title's first opening that day and its point went to the day's
-- activity under the kind's key, false when it had counted already. Members only; the title
-- must exist.
create or replace function public.icerik_acilis_kaydet(p_tur text, p_baslik_id integer,
                                                       p_yerel_tarih date default null)
returns boolean
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
  v_yeni integer;
begin
  if p_tur is null or p_tur not in ('hoeren', 'lesen') then
    raise exception 'p_tur: hoeren or lesen' using errcode = '22023';
  end if;
  if p_baslik_id is null
     or (p_tur = 'hoeren' and not exists (select 1 from hoeren_basliklari b where b.id = p_baslik_id))
     or (p_tur = 'lesen' and not exists (select 1 from lesen_metinleri m where m.id = p_baslik_id)) then
    raise exception 'p_baslik_id: no such title' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  delete from user_icerik_acilis a where a.user_id = v_uid and a.tarih < v_utc - 2;
  insert into user_icerik_acilis (user_id, tur, baslik_id, tarih)
  values (v_uid, p_tur, p_baslik_id, v_tarih)
  on conflict do nothing;
  get diagnostics v_yeni = row_count;
  if v_yeni = 0 then
    return false;
  end if;
  perform ic.gunluk_aktivite_ekle(v_uid, 1, p_tur, v_tarih);
  return true;
end
$$;
revoke all on function public.icerik_acilis_kaydet(text, integer, date) from public, anon, authenticated;
grant execute on function public.icerik_acilis_kaydet(text, integer, date) to authenticated;
